// Forward declarations of the widget framework's classes (window and widget subsystem).
#pragma once

namespace orvel {

class TJarvo_GrBasic;
class TJarvo_Component;
class TJarvo_Image;
class TJarvo_HInputDevice;
class TJarvo_UIHandler;
class TJarvo_panel;
class TJarvo_Button;
class TJarvo_FixedButton;
class TJarvo_Form;
class TJarvo_FixedForm;
class TBrelo_Twinkle;
class TJarvo_ScrollButton;
class TPerScrollBar;
class TJarvo_SelectText;
class TJarvo_SelectTextPlus;
class TGPSList;
class TDoska_ImgListBox;
class TZello_TreeLine;
class TZello_TreeList;
class TStructTreeList;
class TZello_ImgListItem;
class TZello_ElementIconPanel;
class TJarvo_SkinSelectForm;
class TGormi_Cursor;
class TMouseInfo;

} // namespace orvel
