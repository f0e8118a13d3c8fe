// Built into sanitizer builds of the game only. LeakSanitizer reads these suppressions at exit, so a
// run of the window is clean without any environment set: the system's D-Bus client, which SDL opens
// for the window, keeps its allocations to the end of the process. tests/lsan.supp says the same for
// the tools that ./dev runs under the sanitizers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// Mesa unloads its GL driver and SDL its device libraries before exit, and their static data goes
// with them: LeakSanitizer then reports what those libraries still held as leaks from an unknown
// module, which no suppression can name. Here nothing is unloaded, so the checker still sees those
// references, and a library that really leaks is named in the report.
extern "C" int dlclose(void*) {
    return 0;
}
