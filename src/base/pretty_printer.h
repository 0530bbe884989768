#pragma once

#include "base/data_visitor.h"

#include <string>
#include <string_view>

namespace curtain {

/// Renders a tree of containers and boxed values as indented text.
/// A container inside itself, and whatever is nested too deeply, shows as its address like any plain object.
class CCPrettyPrinter : public CCDataVisitor {
public:
    explicit CCPrettyPrinter(int indentLevel = 0) { setIndentLevel(indentLevel); }

    void setIndentLevel(int level);
    void clear() { m_result.clear(); }
    std::string getResult() const { return m_result; }

    void visitObject(const CCObject& object) override;
    void visit(const CCBool& value) override;
    void visit(const CCInteger& value) override;
    void visit(const CCFloat& value) override;
    void visit(const CCDouble& value) override;
    void visit(const CCString& value) override;
    void visit(const CCArray& array) override;
    void visit(const CCDictionary& dictionary) override;
    void visit(const CCSet& set) override;

private:
    template <class Container, class PrintEntry>
    void printContainer(const Container& container, std::string_view tag, PrintEntry printEntry);
    void printMember(const std::string& label, const CCObject& member);

    std::string m_indent;
    std::string m_result;
};

} // namespace curtain
