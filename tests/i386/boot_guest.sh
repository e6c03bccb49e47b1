#!/usr/bin/env bash
# Boots the 32-bit guest under QEMU's software emulation (no KVM here) and waits until it powers off:
#   tests/i386/boot_guest.sh <disk image> [--write] [--share <folder>] [kernel arguments...]
# Without --write the disk is a snapshot: the guest's writes are dropped when it ends, so every run
# starts from the same system. --share gives the guest a host folder (9p, tag "suite"). The console
# is this script's output. The emulated CPU has no SMAP/SMEP: with them, QEMU's software emulation
# faults the kernel when Wine returns to a 32-bit program with iret (an oops in wineboot.exe).
set -euo pipefail
cache=${SUITE_I386_CACHE:-/var/cache/aurelon-suite/i386}
image=$1
shift
snapshot=,snapshot=on
share=()
while [ $# -gt 0 ]; do
    case $1 in
    --write) snapshot= ; shift ;;
    --share) share=(-virtfs "local,path=$2,mount_tag=suite,security_model=none,id=suite"); shift 2 ;;
    *) break ;;
    esac
done
exec qemu-system-i386 -machine pc -accel tcg,thread=multi -cpu "${SUITE_I386_CPU:-max,-smap,-smep}" -smp "${SUITE_I386_CPUS:-2}" \
    -m "${SUITE_I386_MEMORY:-3072}" -nodefaults -display none -serial stdio -no-reboot \
    -kernel "$cache/vmlinuz" -initrd "$cache/initrd.img" \
    -append "console=ttyS0 root=/dev/vda rw panic=1 init=/sbin/suite-guest-init $*" \
    -drive "file=$image,if=virtio,format=raw$snapshot" "${share[@]}"
