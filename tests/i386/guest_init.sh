#!/bin/sh
# The 32-bit guest's first process (init= on its kernel line). What it does is named on that line:
#   suite_stage=second             finishes the system (debootstrap's second stage), then powers off
#   suite_stage=tests suite_src=P  mounts the host's source tree (9p, tag "suite") at P, runs
#                                  P/tests/i386/guest_tests.sh there, then powers off
#   suite_tests=F                  (optional) the list of tests to run, F relative to P, in place
#                                  of tests/i386/tests.txt
# The host reads the console (ttyS0) and the files the run leaves in the shared tree.
PATH=/usr/sbin:/usr/bin:/sbin:/bin
export PATH
mount -t proc proc /proc
mount -t sysfs sys /sys
mkdir -p /dev/pts /dev/shm /run
mount -t devpts devpts /dev/pts
mount -t tmpfs tmpfs /dev/shm
mount -t tmpfs tmpfs /run
# No udev here: the links bash's process substitution and scripts' /dev/stdin need.
[ -e /dev/fd ] || ln -s /proc/self/fd /dev/fd
[ -e /dev/stdin ] || ln -s /proc/self/fd/0 /dev/stdin
[ -e /dev/stdout ] || ln -s /proc/self/fd/1 /dev/stdout
[ -e /dev/stderr ] || ln -s /proc/self/fd/2 /dev/stderr
mount -o remount,rw /
echo 1 >/proc/sys/kernel/sysrq

stage=
src=
for arg in $(cat /proc/cmdline); do
    case $arg in
    suite_stage=*) stage=${arg#suite_stage=} ;;
    suite_src=*) src=${arg#suite_src=} ;;
    suite_tests=*) SUITE_I386_TESTS=${arg#suite_tests=}; export SUITE_I386_TESTS ;;
    esac
done

# Syncs and remounts the disk read-only through the kernel itself (other processes may still hold
# files), then powers off; should that not work, init's end panics the kernel, whose panic=1 reboot
# ends QEMU (-no-reboot).
power_off() {
    sync
    echo s >/proc/sysrq-trigger
    echo u >/proc/sysrq-trigger
    sleep 2
    echo o >/proc/sysrq-trigger
    sleep 10
    exit 0
}

case $stage in
second)
    /debootstrap/debootstrap --second-stage
    echo "suite-guest: second stage ended with $?"
    echo suite-guest >/etc/hostname
    ;;
tests)
    hostname suite-guest
    ip link set lo up 2>/dev/null || ifconfig lo up 2>/dev/null
    modprobe 9pnet_virtio 2>/dev/null
    modprobe 9p 2>/dev/null
    mkdir -p "$src"
    if mount -t 9p -o trans=virtio,version=9p2000.L,msize=512000,cache=loose suite "$src"; then
        cd "$src" && /bin/bash tests/i386/guest_tests.sh
        echo "suite-guest: tests ended with $?"
    else
        echo "suite-guest: cannot mount the shared tree at $src"
    fi
    ;;
*)
    echo "suite-guest: no suite_stage on the kernel line"
    ;;
esac
power_off
