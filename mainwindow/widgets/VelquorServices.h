#pragma once
// The program's one wiring: installs every service hook of every layer (the core's start-up
// and shutdown services, the data matrix's hooks, the statistics engine, the windows' message
// box and dialogs). app/main.cpp calls it before Main; tests/app checks that it leaves no
// hook of any table empty.

void VQPRServicesInstall();
