#!/usr/bin/env python3
"""An independent implementation of the export envelope, written from the
published algorithms only: PBKDF2-HMAC-SHA-256 and HMAC from Python's standard
library, AES-256-CTR from the openssl command-line tool.

  independent_export.py seal PASSWORD ITERATIONS < PLAINTEXT > ENVELOPE.json
  independent_export.py open PASSWORD < ENVELOPE.json > PLAINTEXT
  independent_export.py export PASSWORD ITERATIONS < CONTENT.json > FILE.vindoro
  independent_export.py page PASSWORD ITERATIONS < CONTENT > PAGE.html

'open' exits with status 1 when the tag does not match.
"""
import base64
import hashlib
import hmac
import json
import os
import struct
import subprocess
import sys
import zlib


def aes256_ctr(key, iv, data):
    # openssl counts the whole 128-bit block; the envelope counts only the low
    # 64 bits. Both agree while the low half does not wrap, which holds for any
    # counter that starts below 2^63 as every envelope's does.
    if not data:
        return b""
    result = subprocess.run(
        ["openssl", "enc", "-aes-256-ctr", "-K", key.hex(), "-iv", iv.hex()],
        input=data, stdout=subprocess.PIPE, check=True)
    return result.stdout


def keys(password, salt, iterations):
    material = hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"), salt, iterations, 64)
    return material[:32], material[32:]


def tag(mac_key, iterations, salt, iv, ciphertext):
    message = struct.pack(">I", iterations) + salt + iv + ciphertext
    return hmac.new(mac_key, message, hashlib.sha256).digest()


def seal(plaintext, password, iterations):
    salt = os.urandom(16)
    iv = bytearray(os.urandom(16))
    iv[8] &= 0x7F
    iv = bytes(iv)
    aes_key, mac_key = keys(password, salt, iterations)
    ciphertext = aes256_ctr(aes_key, iv, plaintext)
    b64 = lambda b: base64.b64encode(b).decode("ascii")
    return {"v": 1, "iter": iterations, "salt": b64(salt), "iv": b64(iv),
            "data": b64(ciphertext), "mac": b64(tag(mac_key, iterations, salt, iv, ciphertext))}


def open_envelope(envelope, password):
    iterations = envelope["iter"]
    salt, iv, ciphertext, received = (base64.b64decode(envelope[k]) for k in ("salt", "iv", "data", "mac"))
    if envelope["v"] != 1 or len(iv) != 16 or len(received) != 32:
        return None
    aes_key, mac_key = keys(password, salt, iterations)
    if not hmac.compare_digest(tag(mac_key, iterations, salt, iv, ciphertext), received):
        return None
    return aes256_ctr(aes_key, iv, ciphertext)


def main(argv):
    command = argv[1]
    data = sys.stdin.buffer.read()
    if command == "seal":
        json.dump(seal(data, argv[2], int(argv[3])), sys.stdout)
    elif command == "open":
        plaintext = open_envelope(json.loads(data), argv[2])
        if plaintext is None:
            return 1
        sys.stdout.buffer.write(plaintext)
    elif command == "export":
        # The toolkit's compressed-buffer layout: 4-byte big-endian size, then zlib.
        compressed = struct.pack(">I", len(data)) + zlib.compress(data, 9)
        container = {"application": "Vindoro", "type": "data-export", "format": 1, "compression": "zlib",
                     "encryption": seal(compressed, argv[2], int(argv[3]))}
        json.dump(container, sys.stdout, indent=1)
    elif command == "page":
        # A bare page of its own: only the payload element is shared with the
        # viewer's template, with line breaks around the JSON.
        envelope = json.dumps(seal(data, argv[2], int(argv[3])), indent=1)
        sys.stdout.write('<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>Independent</title></head>\n'
                         '<body>\n<script type="application/json" id="payload">\n' + envelope + '\n</script>\n'
                         '</body></html>\n')
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
