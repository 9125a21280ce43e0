// Only in builds with the address sanitizer: keeps its leak check to the leaks that are ours.
#ifdef __SANITIZE_ADDRESS__

/// SDL unloads the graphics driver as it quits, and what the driver's globals held would look leaked.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

/// The check's tracer misreads the bookkeeping of dynamically loaded libraries' thread storage (the
/// graphics driver's) now and then, depending on how the process happens to be laid out, and stops the
/// program with a fatal error of its own; it leaves that storage alone.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

#endif
