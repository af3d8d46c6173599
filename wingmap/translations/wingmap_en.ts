<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Joukowski</name>
    <message>
        <source>метка</source>
        <translation>mark</translation>
    </message>
    <message>
        <source>профиль</source>
        <translation>profile</translation>
    </message>
    <message>
        <source>окружность</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>%1 меняют клавиши F1 и F2</source>
        <translation>F1 and F2 change %1</translation>
    </message>
    <message>
        <source>%1 меняют клавиши F3 и F4</source>
        <translation>F3 and F4 change %1</translation>
    </message>
    <message>
        <source>%1 меняют клавиши F5 и F6</source>
        <translation>F5 and F6 change %1</translation>
    </message>
    <message>
        <source>%1: введённое не меняет окружность; %2</source>
        <translation>%1: what was typed does not change the circle; %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Преобразование Жуковского</source>
        <translation>The Joukowski transform</translation>
    </message>
    <message>
        <source>Преобразование Жуковского W = Z + 1/Z: окружность и её образ, профиль крыла; клавиши F1..F6.</source>
        <translation>The Joukowski transform W = Z + 1/Z: a circle and its image, a wing profile; keys F1..F6.</translation>
    </message>
</context>
<context>
    <name>wingmap::WingTitle</name>
    <message>
        <source>Титул и справка</source>
        <translation>Title and help</translation>
    </message>
    <message>
        <source>Титул</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Преобразование Жуковского на плоскости комплексного переменного</source>
        <translation>The Joukowski transform in the plane of a complex variable</translation>
    </message>
    <message>
        <source>Титульное окно; OK открывает страницу справки, OK справки — главное окно.</source>
        <translation>Title window; OK opens the help page, and the help page’s OK the main window.</translation>
    </message>
    <message>
        <source>Преобразование Жуковского</source>
        <translation>The Joukowski transform</translation>
    </message>
    <message>
        <source>на плоскости </source>
        <translation>in the plane </translation>
    </message>
    <message>
        <source>комплексного переменного</source>
        <translation>of a complex variable</translation>
    </message>
    <message>
        <source>Открыть страницу справки</source>
        <translation>Open the help page</translation>
    </message>
    <message>
        <source>Закрыть справку и открыть главное окно</source>
        <translation>Close the help and open the main window</translation>
    </message>
    <message>
        <source>   Преобразование Жуковского на плоскости комплексного
   переменного  при определенных значениях параметров 
   преобразует окружность в профиль крыла самолета 
   и позволяет варьировать его форму. 
        Для этого нажимайте функциональные клавиши 
          F1, F2, F3, F4, F5, F6.                                 
  Метки на окружности нанесены для показа соответствия
  между точками на плоскостях аргумента и функции.</source>
        <translation>   The Joukowski transform in the plane of a complex
   variable, for certain values of its parameters,
   maps a circle onto the profile of an aircraft wing
   and lets you vary its shape.
        To do so, press the function keys
          F1, F2, F3, F4, F5, F6.
  The marks on the circle show which points of the
  argument’s plane and the function’s plane match.</translation>
    </message>
</context>
<context>
    <name>wingmap::WingWindow</name>
    <message>
        <source>Плоскость аргумента Z: красная окружность с центром (Xc, Yc) и радиусом R, зелёные оси и семь синих меток на окружности.</source>
        <translation>The plane of the argument Z: a red circle with centre (Xc, Yc) and radius R, green axes and seven blue marks on the circle.</translation>
    </message>
    <message>
        <source>Плоскость функции W = Z + 1/Z: красный образ окружности (профиль крыла), зелёные оси и синие образы семи меток.</source>
        <translation>The plane of the function W = Z + 1/Z: the red image of the circle (a wing profile), green axes and the blue images of the seven marks.</translation>
    </message>
    <message>
        <source>Преобразование Жуковского</source>
        <translation>The Joukowski transform</translation>
    </message>
    <message>
        <source>F1 и F2 сдвигают центр окружности влево и вправо на 0.02, F3 и F4 — вниз и вверх на 0.02, F5 и F6 уменьшают и увеличивают радиус на 0.01. На графике клавиша контекстного меню открывает меню рисунка, Ctrl+C копирует рисунок.</source>
        <translation>F1 and F2 move the centre of the circle left and right by 0.02, F3 and F4 down and up by 0.02, F5 and F6 decrease and increase the radius by 0.01. On the chart the context menu key opens the picture menu, Ctrl+C copies the picture.</translation>
    </message>
    <message>
        <source>Преобразование Жуковского - аргумент Z</source>
        <translation>Joukowski transform - argument Z</translation>
    </message>
    <message>
        <source>Преобразование Жуковского - функция W</source>
        <translation>Joukowski transform - function W</translation>
    </message>
    <message>
        <source>показать титул</source>
        <translation>show title page</translation>
    </message>
    <message>
        <source> Сейчас центр (%1; %2), радиус %3.</source>
        <translation> Now the centre is (%1; %2), the radius %3.</translation>
    </message>
    <message>
        <source> Сейчас профиль занимает по горизонтали от %1 до %2, по вертикали от %3 до %4.</source>
        <translation> Now the profile spans from %1 to %2 horizontally, from %3 to %4 vertically.</translation>
    </message>
    <message>
        <source>Перерисовать</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Без действия</source>
        <translation>No action</translation>
    </message>
</context>
</TS>
