#!/usr/bin/env bash
# The SHA-256 engines built for 64-bit ARM with Debian's cross compiler and
# run under qemu-user, whose processor has the ARMv8 SHA-2 instructions: the
# engine Apple silicon and ARM Linux machines use, checked on this one.
# Usage: run_aarch64.sh SOURCE_DIR WORK_DIR
# Exits 77 (skipped) where the cross compiler or qemu-aarch64 is missing.
set -eu
source_dir=$1 work=$2
compiler=$(command -v aarch64-linux-gnu-g++ || true)
emulator=$(command -v qemu-aarch64 || command -v qemu-aarch64-static || true)
if [ -z "$compiler" ] || [ -z "$emulator" ]; then
    echo "SKIP  no aarch64-linux-gnu-g++ or qemu-aarch64"
    exit 77
fi
mkdir -p "$work"
"$compiler" -std=c++17 -O2 -Wall -Wextra -Werror -static -I"$source_dir" \
    "$source_dir/crypto/sha256core.cpp" "$source_dir/crypto/sha256_arm.cpp" "$source_dir/crypto/sha256_x86.cpp" \
    "$source_dir/tests/crosscheck/sha256_engines.cpp" -o "$work/sha256_engines_aarch64"
# Forced both ways: the ARMv8 engine must run here, and agree.
"$emulator" -cpu max "$work/sha256_engines_aarch64" --expect armv8
