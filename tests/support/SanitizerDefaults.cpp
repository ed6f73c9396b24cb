// Linked into every test program of a sanitized build, so that each of them, and each earlier run that a journey starts
// in a process of its own, checks the same way with nothing set in its environment. Options set there still win.

extern "C" {

// NOLINTNEXTLINE(bugprone-reserved-identifier): the names that the sanitizers look for.
__attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:detect_leaks=1";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the names that the sanitizers look for.
__attribute__((visibility("default"), used)) const char* __lsan_default_options()
{
    return "suppressions=" VANDELIX_LEAK_SUPPRESSIONS ":print_suppressions=0";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the names that the sanitizers look for.
__attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
}
