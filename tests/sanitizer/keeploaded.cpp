// Preloaded into a sanitized program by the tests that need it: libraries
// are never unloaded. The leak check runs at the very end of the process;
// memory that a library unloaded before then still held through its own
// variables (the graphics driver the toolkit's Wayland client loads, say) is
// by then referenced from nowhere and reported as leaked, from a module the
// report can no longer name.

extern "C" int dlclose(void *)
{
    return 0;
}
