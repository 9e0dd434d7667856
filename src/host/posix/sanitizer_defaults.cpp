#ifdef QM_SANITIZE

/// What the linker is asked for: Clang's runtime has stand-ins of its own for the names below.
extern "C" void qm_sanitizer_defaults() {}

/// Fontconfig links its objects by offsets, which the leak check cannot follow, and D-Bus keeps its connection.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Mesa holds its tables in globals, which would all count as leaks once its driver is unloaded.
extern "C" int dlclose(void*) { return 0; }

#endif
