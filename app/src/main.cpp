// Zorvi Studio: start-up and the main loop. The application object builds everything on the main thread
// in a fixed order and installs the window's handlers; the event loop runs until the main window closes,
// and releasing the object stops the audio stream and lets everything go in order. Command-line
// arguments are not read.
#include "shell/program.hpp"

int main(int argc, char** argv) { return zorvi::run_program(argc, argv); }
