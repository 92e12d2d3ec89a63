/*
 * Passes the arguments and standard streams to runDictbuild and returns its exit code.
 */
#include "cli.h"

int main(int argc, char** argv) { return runDictbuild(argc, argv, stdout, stderr); }
