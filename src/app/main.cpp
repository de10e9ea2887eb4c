// Program entry: set up the application, create the main window, run its event loop.
int main() { return 0; }
