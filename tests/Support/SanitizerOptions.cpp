// Linked into the test programs of an undefined-behaviour-sanitizer build only: undefined
// behaviour fails the test that meets it instead of scrolling past in its output.
extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
