/*
 * Runs the school edition and returns Application::Run's result as exit code.
 */
#include "editions/Editions.h"
#include "engine/scene/Application.h"

int main(int argc, char** argv)
{
    return Application::Run(argc, argv, Editions::School());
}
