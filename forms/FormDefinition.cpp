#include "FormDefinition.h"

#include <cctype>

namespace forms {

namespace {

class TParser {
public:
    explicit TParser(std::string_view text) : text_(text) {}

    TObjectDefinition Document() {
        TObjectDefinition root = Object();
        SkipBlanks();
        if (pos_ != text_.size())
            Fail("text after the last 'end'");
        return root;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;

    [[noreturn]] void Fail(const std::string& what) const {
        throw EFormDefinitionError("form definition, line " + std::to_string(line_) + ": " + what);
    }

    void SkipBlanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            if (text_[pos_] == '\n')
                ++line_;
            ++pos_;
        }
    }

    bool Peek(char c) {
        SkipBlanks();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    void Expect(char c) {
        if (!Peek(c))
            Fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    static bool IsNameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    }

    std::string Name() {
        SkipBlanks();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNameChar(text_[pos_]))
            ++pos_;
        if (start == pos_)
            Fail("expected a name");
        return std::string(text_.substr(start, pos_ - start));
    }

    std::string QuotedString() {
        Expect('\'');
        std::string text;
        for (;;) {
            if (pos_ >= text_.size() || text_[pos_] == '\n')
                Fail("unterminated string");
            const char c = text_[pos_++];
            if (c != '\'') {
                text += c;
            } else if (pos_ < text_.size() && text_[pos_] == '\'') {
                text += '\'';
                ++pos_;
            } else {
                return text;
            }
        }
    }

    TValue Value() {
        SkipBlanks();
        TValue value;
        if (pos_ >= text_.size())
            Fail("expected a value");
        const char c = text_[pos_];
        if (c == '\'') {
            value.Kind = TValue::TKind::String;
            value.Text = QuotedString();
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            value.Kind = TValue::TKind::Integer;
            value.Integer = Integer();
        } else if (c == '[') {
            value.Kind = TValue::TKind::Set;
            ++pos_;
            while (!Peek(']')) {
                value.Items.push_back(Name());
                if (Peek(','))
                    ++pos_;
            }
            ++pos_;
        } else if (c == '(') {
            value.Kind = TValue::TKind::List;
            ++pos_;
            while (!Peek(')'))
                value.Items.push_back(QuotedString());
            ++pos_;
        } else {
            value.Kind = TValue::TKind::Identifier;
            value.Text = Name();
        }
        return value;
    }

    long long Integer() {
        const bool negative = text_[pos_] == '-';
        if (negative)
            ++pos_;
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])))
            Fail("expected digits");
        long long n = 0;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            n = n * 10 + (text_[pos_++] - '0');
            if (n > 1'000'000'000)
                Fail("number out of range");
        }
        return negative ? -n : n;
    }

    TObjectDefinition Object() {
        if (Name() != "object")
            Fail("expected 'object'");
        TObjectDefinition object;
        object.Name = Name();
        Expect(':');
        object.ClassName = Name();
        for (;;) {
            const std::size_t mark = pos_;
            const int markLine = line_;
            const std::string word = Name();
            if (word == "end")
                return object;
            if (word == "object") {
                pos_ = mark;
                line_ = markLine;
                object.Children.push_back(Object());
                continue;
            }
            Expect('=');
            object.Properties.push_back({word, Value()});
        }
    }
};

} // namespace

TObjectDefinition ParseFormDefinition(std::string_view text) {
    return TParser(text).Document();
}

} // namespace forms
