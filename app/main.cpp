// The program Velquor.
#include "VelquorServices.h"
#include "basVelquorWindows.h"

// Passes the arguments and the service installer to VQPRRun; its result is the exit code.
int main(int argc, char** argv) { return VQPRRun(argc, argv, &VQPRServicesInstall); }
