// The program: everything happens in the application object.
int PirolMain(int argc, char** argv);

int main(int argc, char** argv) { return PirolMain(argc, argv); }
