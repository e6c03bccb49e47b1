#!/usr/bin/env bash
# Makes the guest's start-up image:   tests/i386/make_initrd.sh <cache>
# A busybox shell that loads the modules that reach a virtio disk with ext4, mounts it and hands over
# to the system's own init (whatever init= names). Our own, so it needs no 32-bit program to build.
set -euo pipefail
cache=$1
work=$cache/initrd
rm -rf "$work" && mkdir -p "$work"/{bin,dev,proc,sys,newroot,lib/modules}
kver=$(basename "$(ls -d "$cache"/kernel/lib/modules/* | head -n 1)")

# busybox, the static i386 build from Debian.
( cd "$work" && apt-get download busybox-static:i386 >/dev/null && dpkg-deb -x busybox-static_*.deb pkg )
cp "$work/pkg/bin/busybox" "$work/bin/busybox"
rm -rf "$work/pkg" "$work"/busybox-static_*.deb

# The modules, with everything they depend on, in loading order.
depmod -b "$cache/kernel" "$kver"
modules=$cache/kernel/lib/modules/$kver
wanted=(virtio_pci virtio_blk crc32c_generic ext4)
order=()
add_module() {
    local name=$1 line path dep
    line=$(grep -E "(^|/)${name//_/[_-]}\.ko(\.xz)?:" "$modules/modules.dep" || true)
    [ -n "$line" ] || return 0  # built into the kernel
    path=${line%%:*}
    for dep in ${line#*:}; do
        dep=$(basename "$dep"); add_module "${dep%%.ko*}"
    done
    [[ " ${order[*]} " == *" $path "* ]] || order+=("$path")
}
for m in "${wanted[@]}"; do add_module "$m"; done
: >"$work/modules.order"
for path in "${order[@]}"; do
    name=$(basename "$path")
    case "$name" in
    *.xz) xz -dc "$modules/$path" >"$work/lib/modules/${name%.xz}"; name=${name%.xz} ;;
    *) cp "$modules/$path" "$work/lib/modules/$name" ;;
    esac
    echo "$name" >>"$work/modules.order"
done

cat >"$work/init" <<'INIT'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
for m in $(cat /modules.order); do insmod /lib/modules/$m 2>/dev/null; done
init=/sbin/init
for arg in $(cat /proc/cmdline); do case $arg in init=*) init=${arg#init=} ;; esac; done
for try in 1 2 3 4 5 6 7 8 9 10; do [ -b /dev/vda ] && break; sleep 1; done
mount -t ext4 -o rw /dev/vda /newroot || { echo "start-up: cannot mount /dev/vda"; exec sh; }
umount /proc /sys
mount --move /dev /newroot/dev
exec switch_root /newroot "$init"
INIT
chmod 755 "$work/init"
( cd "$work" && find . -path ./initrd.cpio -prune -o -print | cpio -o -H newc --quiet ) | gzip -1 >"$cache/initrd.img.new"
mv "$cache/initrd.img.new" "$cache/initrd.img"
echo "start-up image: ${#order[@]} modules from $kver"
