#pragma once
// The user and repository names that go into the remote address. A name
// must name exactly one account or repository there: nothing in it may lead
// the address to another path, host or part of it.
#include <string>

// What is wrong with the name, in words that follow "The user name " or "The
// repository name "; the empty text when nothing is.
std::string NameProblem(const std::string& name);
