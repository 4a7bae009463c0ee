// The loader's refusals: a definition naming an unknown class or property, a value of the wrong
// kind, or a handler the form does not publish stops the load with a message naming the fault.
#include "forms/Application.h"
#include "forms/FormDefinition.h"
#include "forms/Loader.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A form that publishes one handler, Ping.
class TTestForm : public forms::TForm {
public:
    TTestForm() : TForm(L"TTestForm") {}
    forms::TNotifyEvent FindMethod(std::string_view name) override {
        if (name == "Ping")
            return {this, &TTestForm::Ping};
        return TForm::FindMethod(name);
    }
    void Ping(forms::TObject*) {}
};

// The error text of loading `body` into `form` as the inside of "object Form1: <className> ...
// end".
std::string LoadError(forms::TForm& form, const std::string& className, const std::string& body) {
    try {
        forms::LoadForm(form, "object Form1: " + className + "\n" + body + "end\n", 96);
    } catch (const forms::EFormDefinitionError& e) {
        return e.Message();
    }
    return "(loaded)";
}

// The same for a fresh form of the test's own class.
std::string LoadError(const std::string& body) {
    TTestForm form;
    return LoadError(form, "TTestForm", body);
}

TEST(TLoaderErrorTest, RefusesEachFaultWithItsMessage) {
    const forms::TApplication application;
    struct TCase {
        const char* body;
        const char* error;
    };
    const TCase cases[] = {
        // Unknown class.
        {"  object Edit1: TEdit\n  end\n", "unknown class TEdit"},
        // Unknown property: of no class, or of another class than this one.
        {"  Colour = clBtnFace\n", "Form1 has no property Colour"},
        {"  object Panel1: TPanel\n    Color = clBtnFace\n  end\n", "Panel1 has no property Color"},
        {"  object Button1: TButton\n    Items.Strings = ('1')\n  end\n",
         "Button1 has no property Items.Strings"},
        {"  object Timer1: TTimer\n    Caption = 'x'\n  end\n", "Timer1 has no property Caption"},
        // Wrong kind of value, named after the object and property.
        {"  Font.Height = 'big'\n", "Form1.Font.Height: a number was expected"},
        {"  Caption = 12\n", "Form1.Caption: a string was expected"},
        {"  object Button1: TButton\n    Visible = 1\n  end\n",
         "Button1.Visible: a name was expected"},
        {"  object Button1: TButton\n    Enabled = Yes\n  end\n",
         "Button1.Enabled: True or False was expected, not Yes"},
        {"  object ComboBox1: TComboBox\n    Items.Strings = '00'\n  end\n",
         "ComboBox1.Items.Strings: a list of strings was expected"},
        {"  object Timer1: TTimer\n    Interval = Fast\n  end\n",
         "Timer1.Interval: a number was expected"},
        // A name the property does not support.
        {"  Position = poDefault\n", "Form1.Position: unsupported position poDefault"},
        {"  Font.Charset = OEM_CHARSET\n", "Form1.Font.Charset: unknown character set OEM_CHARSET"},
        {"  object Panel1: TPanel\n    Align = alTop\n  end\n",
         "Panel1.Align: unsupported alignment alTop"},
        // Missing handler.
        {"  OnCreate = FormCreate\n", "Form1.OnCreate: no handler named FormCreate"},
        {"  object Button1: TButton\n    OnClick = Button1Click\n  end\n",
         "Button1.OnClick: no handler named Button1Click"},
        {"  object Timer1: TTimer\n    OnTimer = Timer1Timer\n  end\n",
         "Timer1.OnTimer: no handler named Timer1Timer"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LoadError(c.body), c.error) << c.body;
}

// The main window's fields each hold one class: a definition that creates another under a field's
// name, be it a control or not, is refused; the field's own class binds.
TEST(TLoaderErrorTest, RefusesAFieldOfAnotherClass) {
    const forms::TApplication application;
    struct TCase {
        const char* child;
        const char* error;
    };
    const TCase cases[] = {
        {"Panel1: TButton", "Panel1 is of the wrong class"},
        {"Timer1: TPanel", "Timer1 is of the wrong class"},
        {"ComboBox2: TLabel", "ComboBox2 is of the wrong class"},
        {"Label4: TLabel", "(loaded)"},
    };
    for (const TCase& c : cases) {
        Unit1::TForm1 form;
        EXPECT_EQ(LoadError(form, "TForm1", std::string("  object ") + c.child + "\n  end\n"),
                  c.error)
            << c.child;
    }
}

TEST(TLoaderErrorTest, LoadsWhatItKnows) {
    const forms::TApplication application;
    EXPECT_EQ(
        LoadError("  OnCreate = Ping\n  object Button1: TButton\n    OnClick = Ping\n  end\n"),
        "(loaded)");
}

} // namespace
