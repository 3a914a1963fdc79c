/*
 * Hands the arguments to runNbl and returns its exit code.
 */
#include "app/Entry.h"

int main(int argc, char** argv) {
    return nbl::runNbl(argc, argv);
}
