/*
 * Keeps the module's name; resource lookup is left to derived classes.
 */
#include "KEL/Module.h"
#include <utility>

namespace KEL {

Module::Module(std::string name) : mName(std::move(name)) {}
Module::~Module() = default;

}  // namespace KEL
