/*
 * Starts the stand-alone board and passes RunOnDesktop's status on as the program's own.
 */
#include "app/Desktop.h"

int main(int argc, char** argv) {
    return dunkora::RunOnDesktop(dunkora::App::Zindle, argc, argv);
}
