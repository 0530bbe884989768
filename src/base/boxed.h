#pragma once

// Texts, numbers and flags as engine objects, so that containers can hold them.

#include "base/color.h"
#include "base/data_visitor.h"
#include "base/ref.h"

#include <string>

namespace curtain {

/// A byte string that also reads as a number or a flag. Every scalar of a property list arrives as one.
class CCString : public CCObject {
public:
    explicit CCString(std::string text = {})
        : m_text(std::move(text))
    {
    }

    static CCString* create(const std::string& text);

    /// The text up to the first zero byte, or null for a null buffer.
    static CCString* createWithBytes(const unsigned char* bytes, std::size_t length);

    /// In printf's notation, cut to 102,399 bytes.
    [[gnu::format(printf, 1, 2)]] static CCString* createWithFormat(const char* format, ...);

    const std::string& text() const { return m_text; }
    const char* getCString() const { return m_text.c_str(); }
    unsigned length() const { return static_cast<unsigned>(m_text.size()); }
    int compare(const std::string& other) const;

    // The number that the text starts with, or 0.
    int intValue() const;
    unsigned uintValue() const { return static_cast<unsigned>(intValue()); }
    float floatValue() const { return static_cast<float>(doubleValue()); }
    double doubleValue() const;

    /// False only for "", "0" and "false".
    bool boolValue() const;

    bool isEqual(const CCObject* other) const override;
    void acceptDataVisitor(CCDataVisitor& visitor) const override { visitor.visit(*this); }

protected:
    CCObject* copyInto() const override { return new CCString(getCString()); }

private:
    std::string m_text;
};

/// One unchanging value. It cannot be copied, so the copy of a container shares it.
template <class Self, class Value>
class Boxed : public CCObject {
public:
    explicit Boxed(Value value)
        : m_value(value)
    {
    }

    static Self* create(Value value) { return makeAutoreleased<Self>(value); }

    Value getValue() const { return m_value; }

    void acceptDataVisitor(CCDataVisitor& visitor) const override { visitor.visit(static_cast<const Self&>(*this)); }

private:
    Value m_value;
};

class CCBool : public Boxed<CCBool, bool> {
public:
    using Boxed::Boxed;
};

class CCInteger : public Boxed<CCInteger, int> {
public:
    using Boxed::Boxed;
};

class CCFloat : public Boxed<CCFloat, float> {
public:
    using Boxed::Boxed;
};

class CCDouble : public Boxed<CCDouble, double> {
public:
    using Boxed::Boxed;
};

/// A colour where an object is wanted, as in a button's table of title colours. No stored format has colours, so a
/// visitor meets it as a plain object.
class CCColor3bObject : public CCObject {
public:
    explicit CCColor3bObject(const ccColor3B& value)
        : m_value(value)
    {
    }

    static CCColor3bObject* create(const ccColor3B& value) { return makeAutoreleased<CCColor3bObject>(value); }

    const ccColor3B& getValue() const { return m_value; }

private:
    ccColor3B m_value;
};

} // namespace curtain
