<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Program</name>
    <message>
        <source>Геометрический смысл производных</source>
        <translation>The geometric meaning of derivatives</translation>
    </message>
    <message>
        <source>Геометрический смысл производных: кубический многочлен, касательная в точке x = 0 и три производные.</source>
        <translation>The geometric meaning of derivatives: a cubic polynomial, its tangent at x = 0 and three derivatives.</translation>
    </message>
</context>
</TS>
