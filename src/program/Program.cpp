// One running copy of the program.
#include "program/Program.h"

Program::Program(Services services)
    : services(std::move(services))
{
}

Program::~Program() = default;
