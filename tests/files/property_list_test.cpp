#include "base/array.h"
#include "base/boxed.h"
#include "base/dictionary.h"
#include "files/property_list.h"
#include "files/sample_data.h"
#include "support/files/packed_data.h"
#include "support/files/test_bundle.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

constexpr const char* kSample = "{frames={hero.png={frame='{{2,2},{30,40}}' rotated='1' trimmed='0' } } "
                                "text=' 你好 <&> 😀 ' empty='' integers=['5' '-7' '1099511627776' ] "
                                "reals=['0.5' '0.1' '3' '-1e-07' ] mixed=['a' [[] ] {} ] }";

std::string describe(const CCObject* object)
{
    std::string members;
    if (const auto* text = dynamic_cast<const CCString*>(object))
        return "'" + text->text() + "'";
    if (const auto* array = dynamic_cast<const CCArray*>(object)) {
        for (const CCObject* item : *array)
            members += describe(item) + ' ';
        return '[' + members + ']';
    }
    if (const auto* dictionary = dynamic_cast<const CCDictionary*>(object)) {
        for (const CCDictElement& entry : *dictionary)
            members += entry.getStrKey() + '=' + describe(entry.getObject()) + ' ';
        return '{' + members + '}';
    }
    return "null";
}

std::string repeated(const std::string& text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

struct PropertyList : testing::Test {
    std::string asDictionary(const std::string& content)
    {
        bundle.write("list.plist", content);
        return describe(createDictionaryWithContentsOfFile("list.plist"));
    }

    const TestBundle bundle;
};

TEST_F(PropertyList, ReadsWhatPythonWroteInEitherFormPlainOrEnciphered)
{
    const ScriptCipherInUse cipher;
    for (const char* name : {"sample_xml.plist", "sample_binary.plist"}) {
        EXPECT_EQ(asDictionary(sampleData(name)), kSample) << name;
        EXPECT_EQ(asDictionary(enciphered(sampleData(name))), kSample) << name;
    }
}

TEST_F(PropertyList, ReadsWhatEditorsAddToTheXml)
{
    EXPECT_EQ(
        asDictionary("\xEF\xBB\xBF<?xml version='1.0'?>\r\n<plist version='1.0'><dict><!-- <key>no</key> -->"
                     "<key>a</key><string><![CDATA[</dict>]]>&#20013;</string><key>b</key><true /></dict></plist>"),
        "{a='</dict>中' b='1' }");
}

TEST_F(PropertyList, AnythingButADictionaryIsNull)
{
    const std::string inKey = "<plist><dict><key>a</key>";
    std::string holdsItself = sampleData("doubling.plist");
    holdsItself[holdsItself.find("\xA2\3\3") + 1] = 0;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no markup", "hello"},
        {"array", "<plist><array/></plist>"},
        {"text", "<plist><string>a</string></plist>"},
        {"cut XML", sampleData("sample_xml.plist").substr(0, 500)},
        {"cut binary", sampleData("sample_binary.plist").substr(0, 20)},
        {"deep", inKey + repeated("<array>", 300'000)},
        {"deep behind comments", inKey + repeated("<array><!-- </array> -->", 300'000)},
        {"doubling", sampleData("doubling.plist")},
        {"holds itself", holdsItself},
    };
    for (const auto& [what, content] : cases)
        EXPECT_EQ(asDictionary(content), "null") << what;
    EXPECT_EQ(createDictionaryWithContentsOfFile("missing.plist"), nullptr);
}

TEST_F(PropertyList, NoDamagedByteOfTheBinaryFormCrashes)
{
    const std::string sound = sampleData("sample_binary.plist");
    int refused = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        for (const char byte : {'\x00', '\x6F', '\xAF', '\xFF'})
            refused += asDictionary(std::string(sound).replace(i, 1, 1, byte)) == "null";
    }
    EXPECT_GT(refused, 100);
}

TEST_F(PropertyList, ArraysAndStringsAreNotDecipheredAndAnArrayIsNeverNull)
{
    const ScriptCipherInUse cipher;
    const std::string list = "<plist><array><real>1.5</real><dict/></array></plist>";
    EXPECT_EQ(describe(createArrayWithContentsOfFile(bundle.write("array", list))), "['1.5' {} ]");
    EXPECT_EQ(describe(createArrayWithContentsOfFile(bundle.write("secret", enciphered(list)))), "[]");
    EXPECT_EQ(describe(createArrayWithContentsOfFile(bundle.write("other", sampleData("sample_xml.plist")))), "[]");
    EXPECT_EQ(describe(createArrayWithContentsOfFile("missing")), "[]");

    EXPECT_EQ(describe(createStringWithContentsOfFile(bundle.write("text", {"vfnpm\0b", 7}))), "'vfnpm'");
    EXPECT_EQ(describe(createStringWithContentsOfFile(bundle.write("empty", ""))), "''");
    EXPECT_EQ(createStringWithContentsOfFile("missing"), nullptr);
}

TEST_F(PropertyList, WhatIsWrittenReadsBack)
{
    const std::string path = bundle.documents.path("saved.plist");
    const auto throughAFile = [&](const CCDictionary* dictionary) {
        EXPECT_TRUE(writeDictionaryToFile(dictionary, path));
        return describe(createDictionaryWithContentsOfFile(path));
    };
    EXPECT_EQ(throughAFile(createDictionaryWithContentsOfFile(sourcePath("tests/files/data/sample_xml.plist"))),
              kSample);
    EXPECT_EQ(throughAFile(nullptr), "{}");

    CCDictionary* numbered = CCDictionary::create();
    numbered->setObject(CCString::create("a"), 1);
    numbered->setObject(CCInteger::create(5), 2);
    numbered->setObject(CCArray::create({CCBool::create(true), CCString::create("b")}), -3);
    EXPECT_EQ(throughAFile(numbered), "{1='a' -3=['b' ] }");
}

TEST_F(PropertyList, AFailedWriteSaysSoAndLeavesTheOldFile)
{
    CCDictionary* dictionary = CCDictionary::create();
    EXPECT_FALSE(writeDictionaryToFile(dictionary, bundle.documents.path("no/folder.plist")));
    EXPECT_FALSE(writeDictionaryToFile(dictionary, bundle.documents.path()));
    EXPECT_FALSE(writeDictionaryToFile(dictionary, "relative.plist"));

    dictionary->setObject(dictionary, "itself");
    EXPECT_FALSE(writeDictionaryToFile(dictionary, bundle.documents.write("old.plist", "old")));
    EXPECT_EQ(bundle.documents.read("old.plist"), "old");
    dictionary->removeAllObjects();
}

} // namespace
} // namespace curtain::test
