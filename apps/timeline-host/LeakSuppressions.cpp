// Libraries that keep caches for the life of the process and free them at no point: the font
// configuration library, and the message bus client that SDL's video start-up uses. The leak
// checker of a sanitized build is told not to report them, and not to list the suppressions it
// used, so an error stays one line.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
