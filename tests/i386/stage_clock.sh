# Prints how long each stage of the 32-bit run takes:   stage_begin "name"; ...; stage_end
stage_begin() {
    stage_name=$1
    stage_start=$(date +%s)
    echo "== $stage_name"
}
stage_end() {
    local took=$(($(date +%s) - stage_start))
    printf '== %s: %d min %02d s\n' "$stage_name" $((took / 60)) $((took % 60))
    echo "$stage_name	$took" >>"${STAGE_TIMES:-/dev/null}"
}
