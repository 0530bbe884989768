/*
 * Turns a tree of values into text by visiting it. A container's visit goes through
 * printContainer, which calls printMember for each entry, and that sends the member back into a
 * visit method one tab deeper. They all append to m_result and share m_indent, so text from
 * several visits gathers until clear.
 */
#include "base/pretty_printer.h"

#include "base/array.h"
#include "base/boxed.h"
#include "base/dictionary.h"
#include "base/nesting.h"
#include "base/set.h"

#include <fmt/core.h>

namespace curtain {

template <class Container, class PrintEntry>
void CCPrettyPrinter::printContainer(const Container& container, std::string_view tag, PrintEntry printEntry)
{
    // Held until the closing tag is written, so that printMember's mayEnter can turn down a
    // container met again inside itself, which would otherwise recurse without end.
    const OpenContainer open(container);
    m_result += fmt::format("\n{}<{}>\n", m_indent, tag);
    m_indent.push_back('\t');
    const char* separator = "";
    for (const auto& entry : container) {
        // The opening tag has ended its own line, so only later entries start with a break. An
        // empty container leaves one blank line between its tags.
        m_result += std::exchange(separator, "\n") + m_indent;
        printEntry(entry);
    }
    m_indent.pop_back();
    m_result += fmt::format("\n{}</{}>", m_indent, tag);
}

void CCPrettyPrinter::printMember(const std::string& label, const CCObject& member)
{
    m_result += label;
    if (OpenContainer::mayEnter(member))
        member.acceptDataVisitor(*this);
    else
        visitObject(member);
}

void CCPrettyPrinter::setIndentLevel(int level)
{
    m_indent.assign(std::max(level, 0), '\t');
}

void CCPrettyPrinter::visitObject(const CCObject& object)
{
    m_result += fmt::format("{}", static_cast<const void*>(&object));
}

void CCPrettyPrinter::visit(const CCBool& value)
{
    m_result += value.getValue() ? "true" : "false";
}

void CCPrettyPrinter::visit(const CCInteger& value)
{
    m_result += std::to_string(value.getValue());
}

void CCPrettyPrinter::visit(const CCFloat& value)
{
    m_result += fmt::format("{:f}", value.getValue());
}

void CCPrettyPrinter::visit(const CCDouble& value)
{
    m_result += fmt::format("{:f}", value.getValue());
}

void CCPrettyPrinter::visit(const CCString& value)
{
    m_result += value.getCString();
}

void CCPrettyPrinter::visit(const CCArray& array)
{
    unsigned index = 0;
    // Pads to two digits and grows past them: 00, 07, 100.
    printContainer(array, "array", [&](CCObject* member) { printMember(fmt::format("{:02}: ", index++), *member); });
}

void CCPrettyPrinter::visit(const CCDictionary& dictionary)
{
    printContainer(dictionary, "dict",
                   [&](const CCDictElement& entry) { printMember(entry.getStrKey() + ": ", *entry.getObject()); });
}

void CCPrettyPrinter::visit(const CCSet& set)
{
    printContainer(set, "set", [&](CCObject* member) { printMember("", *member); });
    m_result += '\n';
}

} // namespace curtain
