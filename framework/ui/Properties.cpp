/*
 * Applies stored property lists to targets and reads typed values out of the PropertyValue
 * variant. SetProperties stops at the first key the target rejects, and the keys before it stay
 * applied. The typed readers share Expect, which throws with the key and the expected kind.
 */
#include "framework/ui/Properties.h"

#include "framework/base/Exceptions.h"

void SetProperties(PropertyTarget& target, const PropertyList& properties)
{
    for (const Property& property : properties) {
        if (!target.SetProperty(property.key, property.value)) {
            throw InvalidArgumentException("Unknown property key: " + property.key);
        }
    }
}

namespace {

template <class T>
const T& Expect(const std::string& key, const PropertyValue& value, const char* kind)
{
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw InvalidArgumentException("Property " + key + " takes " + kind);
}

}  // namespace

bool PropertyBool(const std::string& key, const PropertyValue& value)
{
    return Expect<bool>(key, value, "a Boolean");
}

std::int64_t PropertyInteger(const std::string& key, const PropertyValue& value)
{
    return Expect<std::int64_t>(key, value, "an integer");
}

double PropertyDouble(const std::string& key, const PropertyValue& value)
{
    // An integer is widened first, so a stored 10 read as a number gives 10.0; a Boolean or a text
    // still throws.
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    return Expect<double>(key, value, "a number");
}

const std::string& PropertyText(const std::string& key, const PropertyValue& value)
{
    return Expect<std::string>(key, value, "a text");
}
