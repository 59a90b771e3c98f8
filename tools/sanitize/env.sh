# Sanitizer options for every binary of a -DRUBOUT_SANITIZE=ON build: source
# this before building (test discovery runs the test binaries) and running.
#   . tools/sanitize/env.sh
#   LD_PRELOAD="$RUBOUT_SANITIZE_PRELOAD" build-sanitize/rubout --headless ...
# Any finding ends the process with an error; the leaks the driver
# libraries keep for the life of the process are suppressed (lsan.supp).
# Mesa unloads its software rasteriser before the leak check runs, which
# leaves its leaks without a library name to suppress them by: preloading it
# (for runs only, never for the compilers) keeps it mapped.
sanitize_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$sanitize_dir/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$sanitize_dir/ubsan.supp"
RUBOUT_SANITIZE_PRELOAD="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)"
export RUBOUT_SANITIZE_PRELOAD
unset sanitize_dir
