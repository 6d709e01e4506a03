#pragma once
#include "platform/storage/Records.h"
#include "session/ground/GroundDestructionInformation.h"
#include "session/pickups/ActiveGemData.h"

#include <string>

namespace delvari {

/// The saved fields of a pickup record, named once for writing and reading.
template <class Fields, class Gem> void DescribeGem(Fields& f, Gem& gem) {
    f("_gemDataID", gem._gemDataID)("_localScale", gem._localScale)("_position", gem._position);
    f("_rotation", gem._rotation)("_name", gem._name)("_calculatedSize", gem._calculatedSize);
    f("_calculatedValue", gem._calculatedValue);
}

/// A shop tool as saved. Its widgets are kept by their names in the scene, taken while the scene is at
/// hand, so that the record can be written later on any thread; an empty name is no widget.
struct SavedTool {
    std::string name;
    bool isBought = false;
    int price = 0;
    bool isConsumable = false;
    bool isEquipped = false;
    std::string checkbox_On, checkbox_Off, priceTag, toolPriceText;
};

/// A scene object's name as a reference is stored: nothing for none.
pf::Value StoredReference(const std::string& name);
/// The name a stored reference holds, empty for none.
std::string ReadReference(const pf::Value& value);

/// A mask's pixels as stored: four bytes a pixel, in the mask's order. Bytes that are no whole number of
/// pixels are a malformed value.
pf::Bytes PackPixels(const std::vector<BrkPixel>& pixels);
std::vector<BrkPixel> UnpackPixels(const pf::Bytes& bytes);

} // namespace delvari

namespace pf {

template <> struct Codec<delvari::ActiveGemData> {
    static Value Write(const delvari::ActiveGemData& gem, const CodecContext& context) {
        Value::Dict fields;
        RecordWriter writer(fields, context);
        delvari::DescribeGem(writer, gem);
        return Value(std::move(fields));
    }
    static delvari::ActiveGemData Read(const Value& value, const CodecContext& context) {
        delvari::ActiveGemData gem;
        RecordReader reader(value.As<Value::Dict>(), context);
        delvari::DescribeGem(reader, gem);
        return gem;
    }
};

template <> struct Codec<delvari::SavedTool> {
    static Value Write(const delvari::SavedTool& tool, const CodecContext& context) {
        Value::Dict fields;
        RecordWriter writer(fields, context);
        writer("name", tool.name)("isBought", tool.isBought)("price", tool.price);
        writer("isConsumable", tool.isConsumable)("isEquipped", tool.isEquipped);
        fields["checkbox_On"] = delvari::StoredReference(tool.checkbox_On);
        fields["checkbox_Off"] = delvari::StoredReference(tool.checkbox_Off);
        fields["priceTag"] = delvari::StoredReference(tool.priceTag);
        fields["toolPriceText"] = delvari::StoredReference(tool.toolPriceText);
        return Value(std::move(fields));
    }
    static delvari::SavedTool Read(const Value& value, const CodecContext& context) {
        delvari::SavedTool tool;
        const auto& fields = value.As<Value::Dict>();
        RecordReader reader(fields, context);
        reader("name", tool.name)("isBought", tool.isBought)("price", tool.price);
        reader("isConsumable", tool.isConsumable)("isEquipped", tool.isEquipped);
        for (auto [name, field] : {std::pair{"checkbox_On", &tool.checkbox_On},
                                   {"checkbox_Off", &tool.checkbox_Off},
                                   {"priceTag", &tool.priceTag},
                                   {"toolPriceText", &tool.toolPriceText}})
            if (auto found = fields.find(std::string_view(name)); found != fields.end())
                *field = delvari::ReadReference(found->second);
        return tool;
    }
};

template <> struct Codec<delvari::GroundDestructionInformation> {
    static Value Write(const delvari::GroundDestructionInformation& mask, const CodecContext& context) {
        Value::Dict fields;
        RecordWriter writer(fields, context);
        writer("AlphaData", delvari::PackPixels(mask.AlphaData))("AlphaOffset", mask.AlphaOffset);
        writer("AlphaScale", mask.AlphaScale)("AlphaWidth", mask.AlphaWidth)("AlphaHeight", mask.AlphaHeight);
        return Value(std::move(fields));
    }
    static delvari::GroundDestructionInformation Read(const Value& value, const CodecContext& context) {
        delvari::GroundDestructionInformation mask;
        Bytes pixels;
        RecordReader reader(value.As<Value::Dict>(), context);
        reader("AlphaData", pixels)("AlphaOffset", mask.AlphaOffset)("AlphaScale", mask.AlphaScale);
        reader("AlphaWidth", mask.AlphaWidth)("AlphaHeight", mask.AlphaHeight);
        mask.AlphaData = delvari::UnpackPixels(pixels);
        return mask;
    }
};

} // namespace pf
