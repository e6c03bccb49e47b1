# Fixture of harness_cleanup_check.sh: starts the probe, then fails (STRANDED_MODE=fail) or waits to
# be killed (STRANDED_MODE=hang), leaving the harness to shut everything down.
copy_fixture tests/wine/harness_probe.exe
start_program harness_probe.exe
drv wait-window "Harness Probe" 20000
echo "stranded: the probe is up" >&2
case "${STRANDED_MODE:-fail}" in
hang) sleep 600 ;;
*) drv text "Harness Probe" 4242 ;;
esac
