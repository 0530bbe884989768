// Linked into every program, so that a sanitized one behaves the same by hand as under ./dev test.

// The sanitizer guesses the bounds of a loaded library's thread-local block from its address. At some addresses it
// guesses wrong, and the leak check then crashes.
extern "C" const char* __asan_default_options()
{
    return "handle_abort=1:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// fontconfig holds its configuration through offsets rather than pointers, so it looks lost. Mesa and SDL need no
// entry, because platform/linux/window.cpp never unloads them. libsndfile loses some 6 KB whenever it refuses the
// headers of an Ogg file.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libvorbis.so\n";
}

// The system's libraries are not instrumented, so their own locking cannot be seen.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}
