#pragma once
// The family dispatch: hands the set in Form1's MemoParams to its family codec.
void Handle_Parameter();
