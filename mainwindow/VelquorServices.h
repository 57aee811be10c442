#pragma once
// The program's wiring: fills the services that the core's start-up and shutdown need of the
// subsystems above it (data matrix, import, form designs, main window). app/main.cpp calls it
// before Main.

void VQPRServicesInstall();
