// Linked into the test programs of an undefined- or thread-sanitizer build only. Undefined
// behaviour fails the test that meets it instead of scrolling past in its output. The tests that
// fork (a child that exits, or is killed, mid-write) run their child on: by default the thread
// sanitizer ends any child of a process with threads at once.
extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

extern "C" const char* __tsan_default_options()
{
    return "die_after_fork=0";
}
