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

/// The check's own record of thread-local blocks misreads those that the graphics driver allocates when it
/// is loaded, and it then dies before it has said anything, depending on where the heap happens to lie. Ours
/// hold nothing, so the blocks are not followed.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

#endif
