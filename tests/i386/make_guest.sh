#!/usr/bin/env bash
# Builds the 32-bit Debian 12 machine that runs the shipped i686 programs:   tests/i386/make_guest.sh
#
# Everything lands in $SUITE_I386_CACHE (default /var/cache/aurelon-suite/i386), outside the
# repository, and is built once:
#   root/          the system unpacked by debootstrap (first stage on this machine; the second stage,
#                  which runs the packages' scripts, needs a 32-bit CPU and runs inside the guest)
#   vmlinuz        the guest's kernel (Debian's linux-image-686)
#   initrd.img     a small start-up image of our own: busybox and the modules that reach the disk
#   guest.ext4     the disk the guest boots from, made from root/
# Each stage prints how long it took. Needs debootstrap, qemu-system-x86, e2fsprogs, cpio (test.sh
# installs them with --i386).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache=${SUITE_I386_CACHE:-/var/cache/aurelon-suite/i386}
mirror=${SUITE_I386_MIRROR:-http://deb.debian.org/debian}
mkdir -p "$cache"
cd "$cache"

. "$here/stage_clock.sh"

# What the whole-program tests call inside the guest (see tests/wine/lib.sh and the test scripts).
packages=(
    linux-image-686 kmod udev procps psmisc util-linux mount e2fsprogs
    bash coreutils gawk findutils grep sed bsdextrautils xxd python3
    wine wine32 xvfb xauth x11-utils pulseaudio pulseaudio-utils
    sox libsox-fmt-all aubio-tools lame mpg123 imagemagick liblnk-utils fluidsynth fluid-soundfont-gm
)

if [ ! -f root/.first-stage-done ]; then
    stage_begin "debootstrap, first stage (download and unpack)"
    rm -rf root
    debootstrap --foreign --arch=i386 --variant=minbase --include="$(IFS=,; echo "${packages[*]}")" \
        bookworm root "$mirror"
    touch root/.first-stage-done
    stage_end
fi

# The kernel and its modules, taken from the package debootstrap downloaded.
if [ ! -f vmlinuz ]; then
    stage_begin "kernel"
    rm -rf kernel && mkdir kernel
    dpkg-deb -x "$(ls root/var/cache/apt/archives/linux-image-6*-686_*.deb | head -n 1)" kernel
    cp "$(ls kernel/boot/vmlinuz-* | head -n 1)" vmlinuz.new && mv vmlinuz.new vmlinuz
    stage_end
fi

if [ ! -f initrd.img ]; then
    stage_begin "start-up image"
    "$here/make_initrd.sh" "$cache"
    stage_end
fi

# The second stage runs inside the guest, with the guest's own init script in place of systemd.
if [ ! -f guest.ext4 ]; then
    install -m 755 "$here/guest_init.sh" root/sbin/suite-guest-init
    # debootstrap may leave /proc as a link to this machine's; the guest mounts its own there.
    if [ -L root/proc ]; then rm root/proc && mkdir root/proc; fi
    rm -f second-stage.ext4
    stage_begin "disk image for the second stage"
    mke2fs -q -t ext4 -d root -L suite-guest second-stage.ext4 6G
    stage_end
    stage_begin "debootstrap, second stage (inside the guest)"
    timeout "${SUITE_I386_SETUP_TIMEOUT:-10800}" "$here/boot_guest.sh" second-stage.ext4 --write suite_stage=second \
        >second-stage.log 2>&1 || { tail -n 30 second-stage.log >&2; exit 1; }
    grep -q "second stage ended with 0" second-stage.log ||
        { tail -n 30 second-stage.log >&2; echo "the second stage failed (second-stage.log)" >&2; exit 1; }
    stage_end
    e2fsck -fy second-stage.ext4 >/dev/null 2>&1 || true  # a journal left by the power-off is replayed
    mv second-stage.ext4 guest.ext4
fi
echo "guest ready: $cache/guest.ext4"
