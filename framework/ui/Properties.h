#pragma once
// Stored layouts: a window's or control's values kept as a list of named
// values and applied in one step when the object is created.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using PropertyValue = std::variant<bool, std::int64_t, double, std::string>;

struct Property {
    std::string key;
    PropertyValue value;
};

using PropertyList = std::vector<Property>;

// Anything a stored layout can be applied to.
class PropertyTarget {
public:
    virtual ~PropertyTarget() = default;
    // Sets one value. Returns false when the key is not one of this class's.
    virtual bool SetProperty(const std::string& key, const PropertyValue& value) = 0;
};

// Applies the list in order. A key that the target does not know raises
// InvalidArgumentException at once, naming the key; a value of the wrong kind
// does the same.
void SetProperties(PropertyTarget& target, const PropertyList& properties);

// Typed reads of a value, raising InvalidArgumentException on the wrong kind.
// Integers are accepted where a double is asked for.
bool PropertyBool(const std::string& key, const PropertyValue& value);
std::int64_t PropertyInteger(const std::string& key, const PropertyValue& value);
double PropertyDouble(const std::string& key, const PropertyValue& value);
const std::string& PropertyText(const std::string& key, const PropertyValue& value);
