// install: puts the catalogue program from its distribution directory on the disk.
#include "install/InstallerApp.h"

int main(int argc, char** argv) { return installer::runInstaller(argc, argv); }
