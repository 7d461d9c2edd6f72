#pragma once
// The way each framework class takes its keys: a table with one setter per
// key it acts on, and a table of the keys it accepts without effect.
#include "framework/base/private/FrameworkOnly.h"

#include <functional>
#include <map>
#include <string>

#include "framework/ui/Properties.h"

template <class Target>
using PropertySetter = void (*)(Target& target, const std::string& key, const PropertyValue& value);

template <class Target>
using PropertySetters = std::map<std::string, PropertySetter<Target>, std::less<>>;

// Runs the setter of key on target; false when the table has none.
template <class Target>
bool SetFromTable(const PropertySetters<Target>& setters, Target& target, const std::string& key,
                  const PropertyValue& value)
{
    auto setter = setters.find(key);
    if (setter == setters.end()) return false;
    setter->second(target, key, value);
    return true;
}

enum class PropertyKind { Boolean, Integer, Number, Text };
using IgnoredKeys = std::map<std::string, PropertyKind, std::less<>>;

// True when key is one of keys, whose values change nothing here; the value
// must still be of the key's kind.
bool AcceptIgnoredKey(const IgnoredKeys& keys, const std::string& key, const PropertyValue& value);

// For keys of which only the value that changes nothing is supported.
void RequireNeutralValue(const std::string& key, bool isNeutral);
