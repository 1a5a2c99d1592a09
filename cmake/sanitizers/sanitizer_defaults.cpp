// Default options of the sanitizers, built into every executable of a
// sanitized build (the environment's ASAN_OPTIONS etc. still come after).
extern "C" {

const char* __asan_default_options() {
  return "detect_leaks=1:check_initialization_order=1:halt_on_error=1";
}

const char* __lsan_default_options() {
  return "suppressions=" OSTREVIA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}

}
