// The main window: its published fields (the controls of the form definition) and handlers.
#pragma once

#include "Unit1State.h"
#include "forms/Button.h"
#include "forms/ComboBox.h"
#include "forms/Form.h"
#include "forms/GroupBox.h"
#include "forms/Label.h"
#include "forms/Panel.h"
#include "forms/Timer.h"

namespace Unit1 {

using forms::TObject;

class TForm1 : public forms::TForm {
public:
    TForm1();
    // Closing the window ends the armed time: the system may sleep again.
    ~TForm1() override;

    forms::TPanel* Panel1 = nullptr;
    forms::TTimer* Timer1 = nullptr;
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TLabel* Label2 = nullptr;
    forms::TLabel* Label4 = nullptr;
    forms::TComboBox* ComboBox2 = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TButton* Button3 = nullptr;

    void Timer1Timer(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormDeactivate(TObject* Sender);

    void BindField(std::string_view name, std::string_view className,
                   forms::TComponent& component) override;
    forms::TNotifyEvent FindMethod(std::string_view name) override;
};

// The main window, set as soon as it exists.
extern TForm1* Form1;

} // namespace Unit1
