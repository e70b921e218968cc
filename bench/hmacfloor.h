#pragma once

#include "crypto/cryptolibrary.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QtEndian>

// The least any PBKDF2-SHA-256 on the toolkit's HMAC can do for 64 bytes, on
// one thread: the same number of HMAC computations over one reset-and-reused
// object, without the XOR or any copy. The reference the benchmarks measure
// the real derivation and a whole open against. Returns the last block's U.
inline QByteArray hmacFloor(const QByteArray &password, const QByteArray &salt)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray u;
    for (quint32 block = 1; block <= 2; ++block) {
        char number[4];
        qToBigEndian(block, number);
        mac.reset();
        mac.addData(salt);
        mac.addData(number, 4);
        u = mac.result();
        for (int i = 1; i < CryptoLibrary::ITERATIONS; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
        }
    }
    return u;
}
