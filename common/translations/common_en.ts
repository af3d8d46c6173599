<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>неверный масштаб «%1»: нужно число от 1 до 4 с точкой, например 1.5, или fit</source>
        <translation>invalid scale «%1»: a number from 1 to 4 with a decimal point is needed, such as 1.5, or fit</translation>
    </message>
    <message>
        <source>после --lang нужен язык: ru или en</source>
        <translation>--lang needs a language: ru or en</translation>
    </message>
    <message>
        <source>неверный язык «%1»: нужно ru или en</source>
        <translation>invalid language «%1»: ru or en is needed</translation>
    </message>
    <message>
        <source>после --scale нужен масштаб, например --scale 1.5</source>
        <translation>--scale needs a scale, such as --scale 1.5</translation>
    </message>
    <message>
        <source>неверное разрешение шрифтов «%1»: нужно целое число от 48 до 384, например 144</source>
        <translation>invalid font resolution «%1»: a whole number from 48 to 384 is needed, such as 144</translation>
    </message>
    <message>
        <source>Использование: %1 [--scale F] [--lang L]</source>
        <translation>Usage: %1 [--scale F] [--lang L]</translation>
    </message>
    <message>
        <source>  --scale F   увеличить окна программы в F раз, от 1 до 4;
              для проектора подходит 1.5 (так же действует QT_SCALE_FACTOR)
  --scale fit крупно, насколько позволяет экран: до 1.5, чтобы все окна
              программы помещались на экране целиком
  --lang L    язык окон: ru (русский) или en (английский);
              без него — язык системы, а если его нет среди этих — русский
  -h, --help  показать эту справку
  --version   показать версию программы и её лицензию
</source>
        <translation>  --scale F   make the program&apos;s windows F times larger, from 1 to 4;
              1.5 suits a projector (QT_SCALE_FACTOR does the same)
  --scale fit as large as the screen allows: up to 1.5, so that all the
              program&apos;s windows fit on the screen whole
  --lang L    the windows&apos; language: ru (Russian) or en (English);
              without it, the system&apos;s language, and Russian if that is neither
  -h, --help  show this help
  --version   show the program&apos;s version and its licence
</translation>
    </message>
    <message>
        <source>Лицензия GPLv3+: GNU GPL версии 3 или новее &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободное ПО: вы можете изменять и распространять его.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.
</source>
        <translation>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>нужен графический сеанс (X11 или Wayland), а экран недоступен</source>
        <translation>a graphical session (X11 or Wayland) is needed, and no display can be reached</translation>
    </message>
</context>
</TS>
