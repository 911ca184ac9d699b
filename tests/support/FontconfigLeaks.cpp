// Fontconfig keeps caches that it never frees once Qt has asked it for fonts;
// the leak checker of the sanitizer builds is told to let them be.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
