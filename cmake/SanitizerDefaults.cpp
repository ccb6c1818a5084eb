// Compiled into every program of a sanitizer build.

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer of this toolchain guesses the bounds of a thread-local block from a header that the C library
// no longer writes. When the block that the GL driver's compiler keeps on the heap happens to start 16 bytes past a
// page, the guess reads a wild range, and the leak check at exit crashes on it: a run then fails at random. Blocks that
// the guess reads rightly get no scan in any case, so nothing is lost.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
