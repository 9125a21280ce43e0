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

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
