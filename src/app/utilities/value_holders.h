#pragma once

#include <string>

#include "engine/assets/asset.h"

// Numbers, texts and switches that data can either state or leave to an asset that works them out when asked: from
// remote configuration, the player's state or the language.
namespace redoubt {

class IntSO : public DataAsset {
public:
    virtual int GetValue(int input) const { return input; }
};

class StringSO : public DataAsset {
public:
    virtual std::string GetValue(const std::string& input) const { return input; }
};

class BoolSO : public DataAsset {
public:
    operator bool() const { return GetValue(); }

protected:
    virtual bool GetValue() const { return false; }
};

class StaticBoolSO : public BoolSO {
public:
    void Describe(Fields& fields) override { FIELDS(_value); }

protected:
    bool GetValue() const override { return _value; }

private:
    bool _value = false;
};

/// A value that may pass through a `Source` asset first. Data gives the bare value, or `{value: ..., reference: ...}`.
template <class T, class Source>
class ValueHolder {
public:
    ValueHolder(T value = {}, Asset<Source> reference = nullptr) : _value(std::move(value)), _reference(reference) {}

    operator T() const { return GetValue(_value); }
    /// Without a reference this is the stored value, whatever the input.
    T GetValue(const T& input) const { return _reference ? _reference->GetValue(input) : _value; }
    std::string ToString() const { return FromJson<std::string>(GetValue(_value)); }

    void Read(const Json& json, const Reading& reading) {
        if (!json.IsObject()) return ReadValue(_value, json, reading);
        Fields fields;
        FIELDS(_value, _reference);
        fields.Read(json, reading);
    }
    Json Write() const { return Json::Members{{"value", ToJson(_value)}, {"reference", ToJson(_reference)}}; }

private:
    T _value;
    Asset<Source> _reference;
};

using VessikInt = ValueHolder<int, IntSO>;
using VessikString = ValueHolder<std::string, StringSO>;

}  // namespace redoubt
