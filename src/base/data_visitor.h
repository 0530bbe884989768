#pragma once

namespace curtain {

class CCArray;
class CCBool;
class CCDictionary;
class CCDouble;
class CCFloat;
class CCInteger;
class CCObject;
class CCSet;
class CCString;

/// Walks a tree of boxed values and containers. Any other object arrives at visitObject.
class CCDataVisitor {
public:
    virtual ~CCDataVisitor() = default;

    virtual void visitObject(const CCObject& object) = 0;
    virtual void visit(const CCBool& value) = 0;
    virtual void visit(const CCInteger& value) = 0;
    virtual void visit(const CCFloat& value) = 0;
    virtual void visit(const CCDouble& value) = 0;
    virtual void visit(const CCString& value) = 0;
    virtual void visit(const CCArray& array) = 0;
    virtual void visit(const CCDictionary& dictionary) = 0;
    virtual void visit(const CCSet& set) = 0;
};

} // namespace curtain
